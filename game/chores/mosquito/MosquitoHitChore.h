// MosquitoHitChore: the mosquito swatting chore. It holds how many kills are still needed;
// the racket (RacketLogic) takes the taps and does the killing, each mosquito (Mosquito) flies
// on its own. Progress is the share of the kills done.
#pragma once

#include "game/chores/ChoreAbstractClass.h"

class MosquitoHitChore : public ChoreAbstractClass {
public:
    eng::Ref<eng::SceneObject> view;     // the set: the wall, the mosquitoes, the racket
    eng::Ref<eng::SceneObject> camSpot;  // where the camera faces the wall from
    float camFOV = 40.0f;
    int MosquitosToKill = 40;
    static inline int NumberOfMosquitosToKill = 40;  // kills still needed

    void StartGame() override;
    void SetProgress(float progress) override { ForwardProgress(progress); }
    void EndGame() override;
    void Initialize() override {}
};
