/*
 * Moves a node to a random offset from its start position on each tick, with a reach that shrinks
 * as the ticks run out.
 */
#include "screens/shop/shaker.h"

#include <algorithm>

#include "runtime/stage.h"

namespace whisk {

void Shaker::shake(Node& node, int frames, int maxShakeAmount) {
    // The tick callback keeps a reference to this entry, which holds because a std::map does not
    // move its elements.
    Shake& shake = shakes_[&node];
    shake.startPosition = node.position();
    shake.shakeTime += frames;
    shake.maxShakeAmount = maxShakeAmount;
    if (!shake.ticking.active()) {
        shake.ticking = scope_.onTick([this, &node, &shake] { step(node, shake); });
    }
}

void Shaker::step(Node& node, Shake& shake) {
    Random& random = scope_.stage().random();
    const Point direction{random.next() - 0.5, random.next() - 0.5};
    // With 40 ticks left and a cap of 30 the factor stays 30; from 30 ticks down it falls by one a
    // tick.
    node.setPosition(shake.startPosition + direction * std::min(shake.maxShakeAmount, shake.shakeTime));
    if (--shake.shakeTime <= 0) {
        shake.ticking.cancel();
    }
}

}  // namespace whisk
