// The script's kind "scroll": the year-of-birth wheel, turned by its two buttons or by dragging.
#pragma once

#include "privacy/elements/nim_ef.h"

namespace whisk {

class NimScroll : public NimEf {
public:
    explicit NimScroll(const ElementContext& context);

private:
    enum class Mode { idle, drag, upHeld, downHeld };

    void offerAge(int ageAdult);
    void hold(Mode mode, int direction);
    void startDrag();
    void turn();
    void step(int direction);
    void display(const std::string& above, const std::string& selected);
    double pointerHeight() const;

    Clip& mc_;
    int currentYear_;
    int yearUser_ = -1;
    bool yearMoved_ = false;
    Mode mode_ = Mode::idle;
    double referenceHeight_ = 0;
    double movement_ = 0;  ///< summed over the ticks since the last step; upward is positive
};

}  // namespace whisk
