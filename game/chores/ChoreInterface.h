// ChoreInterface: the operations every chore offers the game flow (ChoreAbstractClass has
// what each one must do).
#pragma once

class ChoreInterface {
public:
    virtual ~ChoreInterface() = default;
    virtual void Initialize() = 0;
    virtual void StartGame() = 0;
    virtual void SetProgress(float progress) = 0;
    virtual void EndGame() = 0;
    virtual void SetEndCam() = 0;
    virtual void SetUpgradedItem() = 0;
};
