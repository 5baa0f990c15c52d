/*
 * Pushes raw SDL events into the queue of a window without a screen and checks which inputs come
 * out. Positions are stretched from the window to the stage, unwanted events vanish, and window
 * changes turn into activation or deactivation.
 */
#include "platform/desktop/sdl_window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace whisk {
namespace {

using Kind = Input::Kind;

class SdlWindowTest : public testing::Test {
protected:
    SdlWindowTest() {
        // SDL reads the driver name when video starts, so it has to be set before the window
        // exists.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        window.emplace("test", WindowSize{640, 192});
        // Takes away the events of the opening itself, which would otherwise mix with those of a
        // test.
        window->waitForInput(0);
    }

    // One wait must return the inputs of all the pushed events together, in their order.
    std::vector<Input> inputsFrom(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events) {
            SDL_PushEvent(&event);
        }
        return window->waitForInput(1000);
    }

    // Optional because the window may only be built in the constructor's body, after the driver is
    // chosen.
    std::optional<SdlWindow> window;
};

TEST_F(SdlWindowTest, StretchesFingersAndTheLeftButtonOverTheStage) {
    const auto inputs = inputsFrom({
        {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.25F, .y = 0.5F}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 320, .y = 48}},
        {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = -30, .y = 900}},
    });
    // The mouse press that SDL makes from a touch and the right button are dropped, which leaves
    // three of five.
    ASSERT_EQ(inputs.size(), 3U);
    EXPECT_EQ(inputs[0].pointer, 7);
    // The stage is 1280 by 768 here: 0.25 * 1280 = 320 and 0.5 * 768 = 384.
    EXPECT_EQ(inputs[0].position, (Point{320, 384}));
    EXPECT_EQ(inputs[1].pointer, Pointer::mouse);
    // The window is 640 by 192, so 320 / 640 * 1280 = 640 and 48 / 192 * 768 = 192.
    EXPECT_EQ(inputs[1].position, (Point{640, 192}));
    EXPECT_EQ(inputs[2].kind, Kind::up);
    // A release outside the window is clamped to the stage, whose last row is 767.
    EXPECT_EQ(inputs[2].position, (Point{0, 767}));
}

TEST_F(SdlWindowTest, PassesOnOnlyTheBackAndMenuKeysWithoutRepeats) {
    const auto inputs = inputsFrom({
        {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}},
        {.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}},
        {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_SPACE}}},
        {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_APPLICATION}}},
    });
    ASSERT_EQ(inputs.size(), 2U);
    EXPECT_EQ(inputs[0].key, Key::back);
    EXPECT_EQ(inputs[1].key, Key::menu);
}

TEST_F(SdlWindowTest, TakesFocusAndMinimisingForActivation) {
    std::vector<SDL_Event> events;
    for (const auto change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_RESTORED,
                              SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        events.push_back({.window = {.type = SDL_WINDOWEVENT, .event = Uint8(change)}});
    }
    std::vector<Kind> kinds;
    for (const Input& input : inputsFrom(events)) {
        kinds.push_back(input.kind);
    }
    // The move gives nothing. Restoring activates without any focus event, so the four other
    // changes give four inputs.
    EXPECT_EQ(kinds, (std::vector{Kind::deactivate, Kind::activate, Kind::deactivate, Kind::activate}));
}

}  // namespace
}  // namespace whisk
