#include "game/chores/recipe/VegSlice.h"

#include "engine/core/World.h"

void VegSlice::Start() {
    myBody = GetComponent<eng::Rigidbody>();
    eng::Rigidbody* body = myBody.Get();
    if (!body) return;
    eng::Random& random = world().random;
    const float a = static_cast<float>(random.Range(70, 110));
    body->isKinematic = false;
    const glm::vec3 f = transform().forward();
    const float u = random.Range(-0.5f, 0.2f);
    const float v = random.Range(-0.2f, 0.2f);
    const glm::vec3 push = glm::vec3(f.x + u, 0.0f, f.z + v) * a;
    body->AddForce(push);
    // The same push as a twist would spin a slice this light thousands of times a second and
    // the solver would fling it off the table: it spins about that axis, at most kMaxSpin.
    if (glm::length(push) > 0.0f) body->angularVelocity = glm::normalize(push) * kMaxSpin;
    glm::vec3 euler = transform().localEulerAngles();
    euler.y = static_cast<float>(random.Range(0, 360));
    transform().SetLocalEulerAngles(euler);
    StartRoutine(BecomeStill());
}

eng::Routine VegSlice::BecomeStill() {
    co_await eng::WaitSeconds{kStillAfter};
    if (eng::Rigidbody* body = myBody.Get()) {
        body->isKinematic = true;
        body->velocity = body->angularVelocity = glm::vec3(0.0f);
    }
}
