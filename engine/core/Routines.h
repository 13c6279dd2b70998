// Routines: the scheduler that resumes every running Routine of a world at the right time.
// Each routine belongs to an object (usually a component) and is stopped when that object
// goes away.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace eng {

class Routines {
public:
    explicit Routines(const Time& time) : time_(time) {}
    ~Routines();
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;

    RoutineHandle Start(Routine routine, ObjectId owner);
    void Stop(RoutineHandle handle);
    void StopOwnedBy(ObjectId owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const;
    void Clear();

    // Frame phases, called by the world.
    void ResumeFrame();       // after Update
    void ResumeEndOfFrame();  // after LateUpdate
    void ResumeFixed();       // after each fixed step

private:
    struct Entry {
        uint64_t id;
        ObjectId owner;
        Routine::Handle root;
        int64_t suspendFrame = 0;
        int64_t suspendFixedStep = 0;
        double deadline = 0.0;
        bool running = false;
        bool finished = false;
    };

    enum class Phase { Frame, EndOfFrame, Fixed };

    void Run(size_t index);
    bool IsDue(const Entry& e, Phase phase) const;
    void ResumeDue(Phase phase);
    void Finish(Entry& e);
    void Compact();
    static Routine::Handle Leaf(Routine::Handle root);
    static void DestroyChain(Routine::Handle root);

    const Time& time_;
    std::vector<Entry> entries_;
    uint64_t lastId_ = 0;
    int depth_ = 0;  // > 0 while a routine is running; removal waits until it is 0
};

}  // namespace eng
