// The promotion's picture cache: serves a name from memory, else from its cached file, else from the network.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "nimbrel/cache_folder.h"
#include "nimbrel/interstitial/picture_box.h"
#include "runtime/scope.h"

namespace whisk {

class PicLoader {
public:
    /// After attempt n the next one starts n times this many ticks later.
    static constexpr int LOADER_DELAY = 60;
    static constexpr int LOADER_MAX_TRY = 5;

    PicLoader(const ClientContext& context, bool externalWrite);

    /// Fills the box with a built-in picture or the one at a web address: at once when it is in memory, else
    /// when it arrives. Until then the box shows what it showed. A later request for a box replaces this one.
    void replaceBmd(PictureBox& bmp, Point size, const std::string& picUrl);

    /// The name of an address's cached file. With neither "/" nor "." left, it cannot leave its folder.
    static std::string convertUrl2File(std::string address);

private:
    struct Waiting {
        std::weak_ptr<Node> box;
        Point size;
        std::string name;
    };
    struct Kept {
        std::string bytes;
        Rect box;
    };
    struct Download {
        int ticksLeft = 0;
        int attempts = 0;
        Handle request;
    };

    std::shared_ptr<Node> fromMemory(const std::string& name);
    void tryLoadFromDisk(const std::string& address);
    void bmdLoadedFromDisk(const std::string& address, const LoadedPicture& picture);
    void startURL(const std::string& address);
    void tick();
    void startLoadPic(const std::string& address, Download& download);
    void picLoadedFromServer(const std::string& address, const LoadedPicture& picture);
    void dispatchLoadEvent(const std::string& address, const LoadedPicture& picture);

    ClientContext context_;
    CacheFolder cache_;
    std::map<std::string, Kept> picData_;
    std::map<std::string, Download> queue_;
    std::vector<Waiting> waiting_;
    Scope scope_;
    Handle ticking_;  ///< only while the queue holds something, so that a still screen can sleep
};

}  // namespace whisk
