/*
 * Reads the pixels of a whole X display and plays mouse input into it through the XTest extension.
 * The constructor insists on one size and depth, and reading relies on them when it copies the
 * pixels unconverted.
 */
#include "x_screen.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

// Last, for their macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace whisk {
namespace {

constexpr int width = static_cast<int>(stageRect.width);
constexpr int height = static_cast<int>(stageRect.height);
constexpr int depth = 24;

}  // namespace

struct XScreen::Connection {
    std::unique_ptr<Display, int (*)(Display*)> display{XOpenDisplay(nullptr), XCloseDisplay};
};

XScreen::XScreen() : connection_(std::make_unique<Connection>()) {
    Display* display = connection_->display.get();
    // The null check comes first, as the other calls need an open display.
    if (display == nullptr || XDisplayWidth(display, 0) != width || XDisplayHeight(display, 0) != height ||
        XDefaultDepth(display, 0) != depth) {
        throw std::runtime_error("there is no X display of 1280x768x24");
    }
}

// Defined here because destroying the connection needs its complete type.
XScreen::~XScreen() = default;

Image XScreen::picture() const {
    Display* display = connection_->display.get();
    const std::unique_ptr<XImage, int (*)(XImage*)> shot(
        XGetImage(display, XDefaultRootWindow(display), 0, 0, width, height, AllPlanes, ZPixmap),
        [](XImage* image) { return XDestroyImage(image); });
    // Rows must be 1280 times 4, or 5120 bytes, without padding, for the single copy below to fit.
    if (!shot || shot->bytes_per_line != width * static_cast<int>(sizeof(std::uint32_t))) {
        throw std::runtime_error("cannot read the display's pixels");
    }
    Image image = Image::filled(width, height);
    std::memcpy(image.pixels.data(), shot->data, image.pixels.size() * sizeof(std::uint32_t));
    for (std::uint32_t& pixel : image.pixels) {
        // At a depth of 24 the top byte carries no colour, so it is set to opaque.
        pixel |= 0xff000000U;
    }
    return image;
}

void XScreen::send(const Input& input) {
    Display* display = connection_->display.get();
    // The pointer moves first, so that a press or release happens at the input's position.
    XTestFakeMotionEvent(display, 0, static_cast<int>(std::lround(input.position.x)),
                         static_cast<int>(std::lround(input.position.y)), CurrentTime);
    if (input.kind != Input::Kind::move) {
        XTestFakeButtonEvent(display, Button1, input.kind == Input::Kind::down ? True : False, CurrentTime);
    }
    // Sends what Xlib has buffered and waits until the server has processed it.
    XSync(display, False);
}

}  // namespace whisk
