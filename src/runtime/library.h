// All the artwork by name: makes clips and pictures, and joins the clips' symbols to the code behind them.
#pragma once

#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/artwork/picture_store.h"
#include "runtime/clip.h"
#include "runtime/picture.h"

namespace whisk {

class Library {
public:
    /// Reads the clip files; sheets of pictures are read when first asked for.
    explicit Library(const std::filesystem::path& assets);
    void addClipFile(const std::filesystem::path& file);

    /// A new clip on its first frame, named after its symbol. A missing or broken one is an ArtworkError.
    std::shared_ptr<Clip> make(std::string_view symbol, const Parameters& parameters = {});
    /// The same without any code behind it or the clips inside it.
    std::shared_ptr<Clip> makeBare(std::string_view symbol, const Parameters& parameters);
    /// Makes a clip on top of the children of `parent`.
    Clip& addClip(Node& parent, std::string_view symbol, const Parameters& parameters = {});
    std::shared_ptr<Picture> picture(std::string_view name, const Parameters& parameters = {});

    /// Gives every clip of that symbol these parameters, as the code's tables do with their timing.
    void setParameters(std::string_view symbol, Parameters parameters);

    /// Of the clips at the top of the files.
    std::vector<std::string> clipNames() const;
    PictureStore& pictures() { return pictures_; }

private:
    friend class Clip;
    friend class ClipReader;
    friend class Scope;

    struct Binding : Task {
        std::string symbol;
        std::function<void(Clip&)> setUp;
    };

    Handle bind(std::string_view symbol, std::function<void(Clip&)> setUp);
    /// Clips are made bare for as long as the answer is kept.
    std::shared_ptr<void> withoutBindings();
    void runBindings(Clip& clip) const;
    Parameters withParametersOf(std::string_view symbol, Parameters given) const;
    std::shared_ptr<const ClipDefinition> define(std::string_view symbol, const Parameters& given,
                                                 std::vector<Expanded> content);
    const Element* findTemplate(std::string_view name) const;

    PictureStore pictures_;
    std::list<Document> files_;
    std::map<std::string, const Element*, std::less<>> clips_;
    std::multimap<std::string, const Element*, std::less<>> templates_;
    std::map<std::string, Parameters, std::less<>> parameters_;
    /// Those in use, so that a screen that was prepared need not be read again.
    std::map<std::pair<std::string, Parameters>, std::weak_ptr<const ClipDefinition>> definitions_;
    std::vector<std::shared_ptr<Binding>> bindings_;
    bool bare_ = false;
    Expander expander_;
};

}  // namespace whisk
