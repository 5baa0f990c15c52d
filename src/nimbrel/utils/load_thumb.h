// A picture of the banner: it fetches itself, and has its size before it arrives and whatever arrives.
#pragma once

#include <string>

#include "nimbrel/client_context.h"
#include "runtime/node.h"
#include "runtime/scope.h"

namespace whisk {

class Bitmap;

class LoadThumb : public Node {
public:
    LoadThumb(const ClientContext& context, Point size);

    /// `arrived` runs just before the picture shows. A picture that fails to come leaves the place empty.
    void load(const std::string& url, Callback arrived = {});
    void setSize(Point size);

private:
    Device& device_;
    Bitmap& bitmap_;
    Point size_;
    Scope scope_;
};

}  // namespace whisk
