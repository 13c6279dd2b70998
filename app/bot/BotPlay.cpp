#include "app/bot/BotPlay.h"

// The kinds that are not played by rubbing what is seen, one case each.
BotPlayFn BotPlayFor(CHORES_TASK kind) {
    switch (kind) {
        default:
            return RubWhatIsSeen;
    }
}
