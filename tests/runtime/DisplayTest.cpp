/*
 * Checks the display list through what a user would meet: bounds, touches, tweens and painted
 * colours. Tests put squares under a root sprite on the stage, then send touches or let time pass.
 * Listeners set by note append to one string, so its text shows both who heard a touch and in what
 * order.
 */
#include "runtime/display/Image.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Tween.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace lunko::testing {
namespace {

class DisplayTest : public RuntimeTest {
protected:
    static Ref<Quad> square(Sprite& parent, Point position, Color color = WHITE)
    {
        const Ref<Quad> quad = parent.addChild(make<Quad>(100, 100, color));
        quad->setPosition(position);
        return quad;
    }

    void note(DisplayObject& object, char name)
    {
        object.touched.add({this, [this, name](const TouchEvent& touch) {
                                // Began is written as 'v' and any other phase as '^', so a square
                                // named 'a' that is pressed adds "av".
                                touches += {name, touch.phase == TouchPhase::Began ? 'v' : '^'};
                            }});
    }

    Stage& stage = runtime().stage();
    Ref<Sprite> root = stage.displayList().addChild(make<Sprite>());
    std::string touches;
};

TEST_F(DisplayTest, AddingAChildMovesItAndCannotMakeACircle)
{
    const Ref<Sprite> box = root->addChild(make<Sprite>());
    const Ref<Quad> a = square(*root, {});
    const Ref<Quad> b = square(*root, {});

    root->addChild(a);
    // box, a and b stood at 0, 1 and 2. Adding a again takes it out first, so it ends at 2 and not
    // at 3.
    EXPECT_EQ(root->getChildIndex(a), 2);
    box->addChild(b);
    EXPECT_EQ(root->getChildIndex(b), -1);
    EXPECT_EQ(b->parent(), box.get());
    EXPECT_THROW(box->addChild(root), Error);
    // box holds just b, so 1 is the highest index it accepts, and the refused child must keep its
    // old parent.
    EXPECT_THROW(box->addChildAt(a, 2), Error);
    EXPECT_EQ(a->parent(), root.get());
}

TEST_F(DisplayTest, BoundsFollowTheTransformAndLeaveOutWhatIsUnseen)
{
    square(*root, {0, 0});
    square(*root, {500, 0})->setVisible(false);
    square(*root, {0, 500})->setAlpha(0);
    root->addChild(make<Sprite>())->setPosition(-900, -900);
    root->setPivot({50, 0});
    root->setScale(-2, 3);
    root->setPosition(1000, 10);

    // The first square alone counts. Its x edges 0 and 100 become 1000 - 2 * (0 - 50) = 1100 and
    // 900, its y edges 10 and 310.
    EXPECT_EQ(root->bounds(), (Rect{900, 10, 200, 300}));
}

TEST_F(DisplayTest, ATouchGoesToTheTopmostPaintBubblesAndEndsWhereItBegan)
{
    note(*root, 'r');
    note(*square(*root, {}), 'a');
    note(*square(*root, {}), 'b');
    note(*square(*root, {200, 0}), 'c');
    square(*root, {})->setTouchable(false);
    square(*root, {})->setVisible(false);
    // Two cells across the frame: the left half lets touches through, the right half takes them.
    const auto hollow = std::make_shared<HitMask>(HitMask{{2, 1}, {false, true}});
    note(*root->addChild(make<Image>(Drawing{.frame = {0, 0, 100, 100}, .mask = hollow})), 'd');

    stage.touch(TouchPhase::Began, {10, 10});
    stage.touch(TouchPhase::Began, {90, 10}, 1);
    stage.touch(TouchPhase::Ended, {250, 10});
    // At 10,10 the touch falls through to b, at 90,10 it hits d, and the first touch ends at b
    // although it is over c by then.
    EXPECT_EQ(touches, "bvrvdvrvb^r^");
}

TEST_F(DisplayTest, WhatLeftTheStageDoesNotHearTheEndOfItsTouch)
{
    const Ref<Quad> button = square(*root, {});
    note(*button, 'a');
    stage.touch(TouchPhase::Began, {10, 10});
    button->removeFromParent();
    stage.touch(TouchPhase::Ended, {10, 10});
    EXPECT_EQ(touches, "av");
}

TEST_F(DisplayTest, AStoppedRendererShowsTheOverlayAloneAndTweensLoseNoTime)
{
    const Ref<Quad> moving = square(*root, {}, 0xFF0000);
    square(stage.overlay(), {0, 200}, 0x00FF00);
    Tween::start(this, moving, 1, {.x = 600});
    wait(500);
    // At 600 units a second, a tolerance of 11 allows about 18 milliseconds of frame timing.
    EXPECT_NEAR(moving->x(), 300, 11);
    EXPECT_EQ(colorAt(350, 50), 0xFF0000U);

    runtime().renderer().stop();
    wait(5000);
    EXPECT_EQ(colorAt(350, 50), 0U);
    EXPECT_EQ(colorAt(50, 250), 0x00FF00U);

    runtime().renderer().start();
    wait(250);
    // The five stopped seconds do not count for the tween: 300 + 0.25 * 600 = 450.
    EXPECT_NEAR(moving->x(), 450, 11);
}

TEST_F(DisplayTest, ACancelledTweenStaysPutAndAFinishedOneArrivesExactly)
{
    const Ref<Quad> a = square(*root, {});
    const Ref<Quad> b = square(*root, {7, 7});
    int completions = 0;
    Tween cancelled = Tween::start(this, a, 1, {.y = 100}, {this, [&] { completions += 10; }});
    Tween::start(this, b, 0.5, {.y = 33.3}, {this, [&] {
                                                 ++completions;
                                                 // Runs after half a second, when a is halfway to
                                                 // 100. Had a's tween gone on to its end, it would
                                                 // have added 10.
                                                 cancelled.cancel();
                                             }});
    wait(2000);

    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(a->y(), 50, 2);
    EXPECT_EQ(b->position(), (Point{7, 33.3}));
}

} // namespace
} // namespace lunko::testing
