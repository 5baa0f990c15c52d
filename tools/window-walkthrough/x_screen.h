// The X display from outside: its pixels, and a mouse that no program can tell from the real one.
#pragma once

#include <memory>

#include "platform/window.h"

namespace whisk {

class XScreen {
public:
    /// Throws unless `DISPLAY` names a screen of the stage's size, with 24-bit colour.
    XScreen();
    ~XScreen();

    Image picture() const;
    /// Takes only the mouse's inputs.
    void send(const Input& input);

private:
    struct Connection;

    std::unique_ptr<Connection> connection_;
};

}  // namespace whisk
