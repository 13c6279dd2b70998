#pragma once
namespace eng { class Tweens { public: void Update(float, float) {} void Clear() {} }; }
