// EProz: the utility component every part of the game leans on for delayed calls
// ("call this in half a second"), plus a few small helpers: a curved move of a screen
// element, Base64 text of images and strings, camera-extent queries and a word splitter.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"

namespace eng {
class RectTransform;
}

namespace VelvaneLib {

class EProz : public eng::Component {
public:
    // The one EProz, found or made on first use; its object is named "mEproz".
    static EProz* INSTANCE();

    bool isSplineFinish = false;

    // Calls `onComplete` once after `delay` seconds of game time (waits while timeScale is 0).
    // Never in the frame it was asked, even for a delay of 0. Cannot be cancelled: the call
    // still happens if the asker has been hidden meanwhile.
    void WaitAndCall(float delay, std::function<void()> onComplete);
    // The same in real frame time, which runs on while the game's time is stopped.
    void WaitAndCallIgnoreTimescale(float time, std::function<void()> onFinish);
    eng::Routine WaitAndCallIgnoreTime(float time, std::function<void()> a);

    // Moves a screen element to `targetPos` (anchored position) along a curve that bows
    // sideways by `h`, over about `duration` seconds of game time; `isSplineFinish` tells when
    // it has arrived.
    void MoveInSpline(eng::RectTransform& trans, glm::vec2 targetPos, bool CloclkWise, float duration, float h);
    eng::Routine FillList(eng::RectTransform& r, glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, float duration);
    eng::Routine Animate(std::vector<glm::vec2> path, eng::RectTransform& trans, float duration);

    // The points of the quadratic curve a curved move follows: about ten, one per 0.1 of t.
    static std::vector<glm::vec2> SplinePath(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2);
    // The control point of a curved move: the midpoint pushed sideways by `h`.
    static glm::vec2 SplineControlPoint(glm::vec2 from, glm::vec2 to, bool CloclkWise, float h);

    static std::string Texture2DToBase64(const eng::Texture& tex);
    // Null when the text is not Base64 of a readable image.
    static std::shared_ptr<eng::Texture> Base64ToTexture2D(std::string_view bstring);
    static std::string GetEncodedString(std::string_view input);
    static std::string GetDecodedString(std::string_view input);
    // "ThisIsAName" -> "This is a name".
    static std::string getCorrectString(std::string_view message);

    // Size of the main camera's view at its near plane, world units.
    glm::vec2 GetWorldSpaceWidthAndHeight();
    glm::vec2 GetWorldSpaceWidthAndHeight(float screenW, float screenH);
    // The near-plane points at top, bottom, left and right middle, in that order.
    std::vector<glm::vec3> getWorldSpaceMidPoints();
    std::vector<glm::vec3> getWorldSpaceMidPoints(float screenW, float screenH);

private:
    eng::Routine WaitAndCallRoutine(float delay, std::function<void()> onComplete);

    inline static eng::Ref<EProz> _instance;
};

}  // namespace VelvaneLib
