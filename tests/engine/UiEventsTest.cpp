// Pointer events on the UI: who gets a press, clicks, groups, labels and the scene's share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycast.h"

namespace {

using glm::vec2;

// Writes the pointer callbacks it gets into a shared journal, as "name.Down" and so on.
struct PointerJournal : eng::Component {
    // Borrowed, not owned: each of these components points at the same list, so entries from
    // different objects stand in the order the callbacks ran.
    std::vector<std::string>* out;
    std::string name;
    PointerJournal(std::vector<std::string>* o, std::string n) : out(o), name(std::move(n)) {}
    void OnPointerDown(const eng::PointerEvent&) override { out->push_back(name + ".Down"); }
    void OnPointerDrag(const eng::PointerEvent&) override { out->push_back(name + ".Drag"); }
    void OnPointerUp(const eng::PointerEvent&) override { out->push_back(name + ".Up"); }
    void OnPointerClick(const eng::PointerEvent&) override { out->push_back(name + ".Click"); }
};

// A UI world whose buttons all write to one journal. The tests mostly compare the whole list, so a
// callback that is missing, extra, out of order or sent to the wrong button fails the check.
struct EventsFixture : UiTestWorld {
    std::vector<std::string> journal;

    using UiTestWorld::UiTestWorld;

    // Builds on a Box, whose image gives the button something to hit. The tests expect name.Click
    // ahead of name.onClick, with the journal component added before the Button; keep that in mind
    // when reordering these lines.
    eng::Button& MakeButton(const char* name, vec2 at, vec2 size, eng::Transform* parent = nullptr) {
        eng::SceneObject& o = Box(name, at, size, parent).sceneObject();
        o.AddComponent<PointerJournal>(&journal, name);
        eng::Button& b = o.AddComponent<eng::Button>();
        // Captures the name as a bare pointer, so it must outlive the button; the string literals
        // used here do. The captured this also ties the handler to the fixture staying where it
        // is.
        b.onClick += [this, name] { journal.push_back(std::string(name) + ".onClick"); };
        return b;
    }
    // Empties the journal as it returns it, so each check sees just the events since the previous
    // Take.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

using Journal = std::vector<std::string>;

}  // namespace

TEST(UiEvents, TapClicksOnlyTheTopmostOfOverlappingButtons) {
    EventsFixture t;
    // This one covers 100 to 400 on both axes and the next 200 to 500, so (250, 250) is inside
    // both and (150, 150) inside the first alone. The button made later is the one on top.
    t.MakeButton("under", {100, 100}, {300, 300});
    t.MakeButton("over", {200, 200}, {300, 300});
    t.Frame();
    t.Tap({250, 250});  // where they overlap
    EXPECT_EQ(t.Take(), (Journal{"over.Down", "over.Up", "over.Click", "over.onClick"}));
    t.Tap({150, 150});  // only the lower one is here
    EXPECT_EQ(t.Take(), (Journal{"under.Down", "under.Up", "under.Click", "under.onClick"}));
}

TEST(UiEvents, CanvasGroupThatDoesNotBlockLetsTheTapThrough) {
    EventsFixture t;
    t.MakeButton("under", {100, 100}, {300, 300});
    eng::RectTransform& overlay = t.Rect("overlay", {0, 0}, {1080, 1920});
    // The image makes the overlay itself something to hit over the whole canvas, so letting a tap
    // through means skipping this image as well as the button inside it.
    overlay.sceneObject().AddComponent<eng::Image>();
    t.MakeButton("over", {200, 200}, {300, 300}, &overlay.transform());
    auto& group = overlay.sceneObject().AddComponent<eng::CanvasGroup>();
    t.Frame();

    t.Tap({250, 250});
    EXPECT_EQ(t.Take(), (Journal{"over.Down", "over.Up", "over.Click", "over.onClick"}));
    group.blocksRaycasts = false;
    t.Tap({250, 250});
    EXPECT_EQ(t.Take(), (Journal{"under.Down", "under.Up", "under.Click", "under.onClick"}));
    // Neither button reaches this point; the overlay's image is the one thing here that could have
    // counted.
    EXPECT_FALSE(eng::IsPointerOverUi(t.world, {900, 1500}));  // the overlay no longer counts
    EXPECT_TRUE(eng::IsPointerOverUi(t.world, {150, 150}));

    // Not interactable: the press is still taken, but the button stays quiet.
    group.blocksRaycasts = true;
    group.interactable = false;
    // The button's own interactable was left alone: the group's flag is enough to hold back
    // onClick, while the journal on the same object still hears all three callbacks.
    t.Tap({250, 250});
    EXPECT_EQ(t.Take(), (Journal{"over.Down", "over.Up", "over.Click"}));
}

TEST(UiEvents, DragOffAndReleaseGivesUpWithoutClick) {
    EventsFixture t;
    t.MakeButton("button", {100, 100}, {200, 200});
    t.Frame();
    // Three steps make three Drag entries. The button covers 100 to 300, so the drag leaves it,
    // yet it goes on receiving the events of the press it took, including the Up. Only the click
    // is lost, because the release is outside.
    t.Drag({150, 150}, {700, 700}, 3);
    EXPECT_EQ(t.Take(), (Journal{"button.Down", "button.Drag", "button.Drag", "button.Drag", "button.Up"}));
    // Off and back on again before letting go still clicks.
    t.world.input.InjectPointerDown({150, 150});
    // Each injected event gets a frame of its own, so the UI handles the press, both moves and the
    // release one after another.
    t.Frame();
    t.world.input.InjectPointerMove({700, 700});
    t.Frame();
    t.world.input.InjectPointerMove({160, 160});
    t.Frame();
    // Back within 100 to 300. The click depends on where the finger lifts, not on the path it took
    // to get there.
    t.world.input.InjectPointerUp({160, 160});
    t.Frame();
    EXPECT_EQ(t.Take(), (Journal{"button.Down", "button.Drag", "button.Drag", "button.Up", "button.Click", "button.onClick"}));
}

TEST(UiEvents, InactiveOrDisabledButtonsGetNothing) {
    EventsFixture t;
    eng::Button& hidden = t.MakeButton("hidden", {100, 100}, {200, 200});
    // An inactive object is not hit at all. The second half shows the contrast: with interactable
    // off the button is still hit and still hears the pointer, but does not fire onClick.
    hidden.sceneObject().SetActive(false);
    t.Frame();
    t.Tap({150, 150});
    EXPECT_TRUE(t.Take().empty());
    EXPECT_FALSE(t.events().pressCaptured());

    hidden.sceneObject().SetActive(true);
    hidden.interactable = false;
    t.Frame();
    t.Tap({150, 150});
    EXPECT_EQ(t.Take(), (Journal{"hidden.Down", "hidden.Up", "hidden.Click"}));  // no onClick
}

TEST(UiEvents, LabelsPressTheirButtonAndTheUiKeepsThePressFromTheScene) {
    EventsFixture t(540, 960);  // two pixels a canvas unit: taps are given in window pixels
    eng::Button& b = t.MakeButton("button", {200, 200}, {400, 200});
    auto& label = t.Rect("label", {0, 0}, {400, 200}, &b.transform()).sceneObject().AddComponent<eng::Text>();
    label.text = "Play";
    label.raycastTarget = true;  // a hit on the label itself
    t.Frame();

    // Window pixel (200, 150) is (400, 300) on the 1080 x 1920 canvas, the middle of a button that
    // spans 200 to 600 across and 200 to 400 up.
    t.world.input.InjectPointerDown({200, 150});
    t.Frame();
    EXPECT_TRUE(t.events().pressCaptured());
    // The label is what the pointer hits, but it has no handler of its own, so the press goes to
    // the button above it in the hierarchy. The raycast at the end of the test still names the
    // label.
    EXPECT_EQ(t.events().pressedObject(), &b.sceneObject());
    t.world.input.InjectPointerUp({200, 150});
    t.Frame();
    EXPECT_TRUE(t.events().pressCaptured());  // still, on the frame it ends
    EXPECT_EQ(t.Take(), (Journal{"button.Down", "button.Up", "button.Click", "button.onClick"}));
    // The capture outlasts the release by design of this check: scene code that looks at the
    // release frame can still tell the press was the UI's. It clears one frame later.
    t.Frame();
    EXPECT_FALSE(t.events().pressCaptured());

    // On the canvas this is (100, 100), below and left of the button's corner at (200, 200).
    t.Tap({50, 50});  // off the UI: the scene's
    EXPECT_TRUE(t.Take().empty());
    EXPECT_FALSE(eng::IsPointerOverUi(t.world, {50, 50}));
    EXPECT_EQ(eng::RaycastUi(t.world, {200, 150}).graphic, &label);
}

TEST(UiEvents, AButtonShowsItsPressAndEasesBack) {
    EventsFixture t;
    eng::Button& b = t.MakeButton("button", {100, 100}, {200, 200});
    const eng::Image& image = *b.GetComponent<eng::Image>();
    t.Frame();
    t.world.input.InjectPointerDown({150, 150});
    // Enough frames for the easing to finish, since the checks compare with the final scale and
    // tint rather than with a value on the way.
    t.Frame(10);
    EXPECT_TRUE(b.isPressed());
    EXPECT_FLOAT_EQ(b.transform().localScale().x, b.pressedScale);
    EXPECT_EQ(image.tint, b.pressedTint);
    t.world.input.InjectPointerUp({150, 150});
    t.Frame(10);
    // Compared exactly: the easing has to land on the resting scale, not just come close to it.
    EXPECT_EQ(b.transform().localScale(), glm::vec3(1));
    EXPECT_EQ(image.tint, glm::vec4(1));

    // No pointer event follows; the tint must change from the flag alone as frames pass.
    b.interactable = false;
    t.Frame(10);
    EXPECT_EQ(image.tint, b.disabledTint);
}

TEST(UiEvents, LaterCanvasesAreOnTop) {
    EventsFixture t;
    t.MakeButton("first", {100, 100}, {300, 300});
    auto& popup = t.Make("Popup").AddComponent<eng::Canvas>();
    popup.sortOrder = 1;
    // Same rectangle as the first button, so the sort order of the two canvases alone decides who
    // gets the tap.
    t.MakeButton("popup", {100, 100}, {300, 300}, &popup.transform());
    t.Frame();
    t.Tap({200, 200});
    EXPECT_EQ(t.Take().front(), "popup.Down");
    // Takes effect for the next tap and puts the popup beneath the first canvas, although it was
    // created later.
    popup.sortOrder = -1;
    t.Tap({200, 200});
    EXPECT_EQ(t.Take().front(), "first.Down");
}

TEST(UiEvents, APressBelongsToWhatWasShownWhenItWentDown) {
    EventsFixture t;
    eng::Button& button = t.MakeButton("button", {100, 100}, {200, 200});
    t.Frame();
    // Hidden while the finger is down and shown again (a screen closing and the next one
    // reusing the button where it was): lifting the finger presses nothing.
    t.world.input.InjectPointerDown({150, 150});
    t.Frame();
    button.sceneObject().SetActive(false);
    // This frame has to run while the button is hidden, since a press dropped during that time is
    // the case under test.
    t.Frame();
    button.sceneObject().SetActive(true);
    t.Frame();
    t.world.input.InjectPointerUp({150, 150});
    t.Frame();
    // No Up and no Click: hiding the button drops the press silently, whereas switching input off,
    // in the next test, does send an Up.
    EXPECT_EQ(t.Take(), (Journal{"button.Down"}));
    EXPECT_TRUE(t.events().pressCaptured()) << "the press stayed the UI's, not the scene's";
    t.Tap({150, 150});  // a touch that went down after it showed
    EXPECT_EQ(t.Take(), (Journal{"button.Down", "button.Up", "button.Click", "button.onClick"}));
}

TEST(UiEvents, WithInputOffPressesReachNoElementAndStillStayOffTheScene) {
    EventsFixture t;
    t.MakeButton("button", {100, 100}, {200, 200});
    t.Frame();
    t.world.input.InjectPointerDown({150, 150});
    t.Frame();
    t.events().SetInputEnabled(false);  // a held press is let go at once
    // The finger's real release comes after the press was already let go, so it must add neither a
    // second Up nor a Click.
    t.world.input.InjectPointerUp({150, 150});
    t.Frame();
    EXPECT_EQ(t.Take(), (Journal{"button.Down", "button.Up"}));

    // A fresh press with input off: it is still captured, which keeps it from the scene, but no
    // callback reaches the button.
    t.world.input.InjectPointerDown({150, 150});
    t.Frame();
    EXPECT_TRUE(t.events().pressCaptured());
    t.world.input.InjectPointerUp({150, 150});
    t.Frame();
    EXPECT_TRUE(t.Take().empty());

    t.events().SetInputEnabled(true);
    t.Tap({150, 150});
    EXPECT_EQ(t.Take(), (Journal{"button.Down", "button.Up", "button.Click", "button.onClick"}));
}
