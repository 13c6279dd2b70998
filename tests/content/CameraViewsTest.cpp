// The home screen's camera views: two records of no chore.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/CameraViews.h"
#include "game/cameras/CamPropInfo.h"

// A loader that succeeds returns an empty string, so a failure here prints the loader's own
// message naming the bad field.
TEST(CameraViews, TheShippedViewsLoad) {
    CameraViews views;
    ASSERT_EQ(LoadCameraViewsFile(SCRUBBO_SOURCE_DIR "/assets/data/camera_views.json", views), "");
    EXPECT_TRUE(views.thisviewProps.isPersp);
    EXPECT_EQ(views.boyRoomProps.tsk, CHORES_TASK::NONE);
}

// The first case is one record short; the second has its two records, but the one at index 1
// carries IRONING.
TEST(CameraViews, TwoRecordsOfNoChore) {
    CamProperties view;  // tsk NONE
    CamProperties chore;
    chore.tsk = CHORES_TASK::IRONING;
    const std::pair<CamPropInfo, std::string> cases[] = {
        {CamPropInfo{{view}}, "views.json: mCamInfo: must hold the home view and the room view, 1 found"},
        {CamPropInfo{{view, chore}}, "views.json: mCamInfo[1].tsk: a view belongs to no chore: must be 45 (NONE)"},
    };
    for (const auto& [info, error] : cases) {
        CameraViews views;
        // The 12 marks the target before the load, so a failed load that had written any of its
        // field of view would show.
        views.thisviewProps.camFOV = 12.0f;
        EXPECT_EQ(LoadCameraViews(CamPropInfoToJson(info), "views.json", views), error);
        EXPECT_EQ(views.thisviewProps.camFOV, 12.0f);
    }
    CameraViews views;
    EXPECT_THAT(LoadCameraViewsFile("/no/such/views.json", views), ::testing::HasSubstr("cannot be read"));
}
