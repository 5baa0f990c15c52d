/*
 * Stands in for a device plug-in with a fixed table of answers. Each context has its own table,
 * and the calls change nothing in it. The listener is not kept, so no status events ever arrive.
 */
#include "platform/sample/sample_plugin.h"

#include <map>
#include <stdexcept>

namespace whisk {
namespace {

class SampleContext : public PluginContext {
public:
    std::string call(std::string_view function, std::string_view /*argument*/) override {
        const auto answer = answers_.find(function);
        if (answer == answers_.end()) {
            // Unknown functions throw, while a known one may answer with empty text, as
            // "addEventListener" does.
            throw std::invalid_argument("the sample plug-in has no function " + std::string(function));
        }
        return answer->second;
    }

private:
    // The keys are views of literals, so looking up a view needs no temporary string.
    std::map<std::string_view, std::string> answers_{{"isSupported", "true"},
                                                     {"version", "1"},
                                                     {"implementation", "sample"},
                                                     {"deviceUniqueId", "sample-device"},
                                                     {"addEventListener", ""}};
};

}  // namespace

std::unique_ptr<PluginContext> SamplePlugin::createContext(std::string_view /*id*/,
                                                           PluginContext::StatusListener /*listener*/) {
    return std::make_unique<SampleContext>();
}

}  // namespace whisk
