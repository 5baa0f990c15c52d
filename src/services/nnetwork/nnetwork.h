// Tells the player that something needs a network and there is none. Each request makes a holder of its
// own, `NNetwork(stage).showDialog()`; the dialog outlives it and stays until it is pressed away.
#pragma once

#include <memory>

#include "runtime/singleton.h"

namespace whisk {

class Node;

class NNetwork : public Singleton<NNetwork> {
public:
    /// `dsp`, where the dialog will show, is the stage or on it.
    explicit NNetwork(Node& dsp);

    /// The last holder built, while it lives.
    static NNetwork& INS() { return instance(); }

    /// In the middle of the stage, on top of all else in the container.
    void showDialog();
    void closeDialog();

private:
    Node& container_;
    std::shared_ptr<Node> dialog_;
};

}  // namespace whisk
