// The motion of the more-games list: a strip of rows that a finger drags and flings and two arrows push. A
// window of eleven rows travels with it, so that eleven clips serve any number of games. Lengths are design
// units.
#pragma once

namespace whisk {

class RowScroller {
public:
    static constexpr int BTN_H = 128;  ///< the height of a row
    static constexpr int windowRows = 11;

    enum class Arrow { up = -1, down = 1 };

    void setGameCount(int count) { count_ = count; }

    /// The y of the strip, in which game i stands at `BTN_H` × i.
    int offset() const { return offset_; }
    /// The first game of the window.
    int windowTop() const;
    /// The finger has moved too far for a tap.
    bool scrolling() const { return scrolling_; }
    bool arrowShown(Arrow arrow) const;

    void press(int pointerY);
    void holdArrow(Arrow arrow);
    void release();
    /// Comes to rest where it is.
    void halt();
    void tick(int pointerY);

private:
    static constexpr int topOffset = 3 * BTN_H;

    void followPointer(int pointerY);

    int count_ = 0;
    int offset_ = topOffset;
    double speed_ = 0;     ///< a tick; positive brings later games into view
    double topSpeed_ = 0;  ///< the recent best, which a fling starts with
    int arrowSpeed_ = 0;
    int lastPointerY_ = 0;
    bool pressed_ = false;
    bool pressedAtLastTick_ = false;
    bool scrolling_ = false;
};

}  // namespace whisk
