// The script's kind "prtask": a sum for a grown-up, with six answers to choose from.
#pragma once

#include "privacy/elements/nim_ef.h"

namespace whisk {

class TextField;

class NimParentsTask : public NimEf {
public:
    explicit NimParentsTask(const ElementContext& context);

private:
    /// The numbers that scripts test.
    enum State { unanswered = -1, solved = 1, askedAgain = 2, failed = 3 };
    enum Version { product = 1, subtraction = 2 };

    void setVersion(int version);
    void generateTask();
    void ask(const std::string& question, std::string_view answerLine, double lift);
    void judge(int button);
    TextField& answerText(int button) const;

    Clip& mc_;
    int version_ = product;
    int state_ = unanswered;
    int result_ = 0;
    int errorK_ = 0;
    int errorMax_ = 2;
};

}  // namespace whisk
