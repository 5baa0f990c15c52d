// A stage whose artwork is written by the test itself.
#pragma once

#include <fstream>

#include "runtime/library.h"
#include "runtime/scope.h"
#include "runtime/stage.h"
#include "support/scratch_folder.h"

namespace whisk {

class ScratchArtwork {
public:
    /// `clips` is the inside of a clip file, `symbols` that of the sheet "test".
    explicit ScratchArtwork(const std::string& clips, const std::string& symbols = "") {
        write("clips/test.xml", "<clips>" + clips + "</clips>");
        write("art/test.svg", "<svg>" + symbols + "</svg>");
        write("art/common.svg", "<svg/>");
        stage_ = std::make_shared<Stage>(folder_.path(), 1);
    }

    Stage& stage() { return *stage_; }
    Clip& add(std::string_view symbol) { return stage_->library().addClip(*stage_, symbol); }

    void tick(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            stage_->advanceTo(stage_->now() + 1000.0 / Stage::frameRate);
        }
    }

private:
    void write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories((folder_.path() / name).parent_path());
        std::ofstream(folder_.path() / name) << text;
    }

    ScratchFolder folder_;
    std::shared_ptr<Stage> stage_;
};

}  // namespace whisk
