/*
 * Passes each line to the listener if one is set, otherwise to a logger on stderr.
 */
#include "runtime/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace whisk::log {
namespace {

struct Log {
    Log() { logger.set_pattern("%T.%e %v"); }

    spdlog::logger logger{"game", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
    std::function<void(Level, std::string_view)> listener;
};

Log& theLog() {
    static Log log;
    return log;
}

}  // namespace

void write(Level level, std::string_view line) {
    if (theLog().listener) {
        // Verbosity plays no part here: a listener gets debug lines too.
        theLog().listener(level, line);
        return;
    }
    // A new spdlog logger starts at info, so debug lines are dropped until setVerbose(true).
    theLog().logger.log(level == Level::error ? spdlog::level::err : spdlog::level::debug, line);
}

void setVerbose(bool verbose) {
    theLog().logger.set_level(verbose ? spdlog::level::debug : spdlog::level::err);
}

void redirect(std::function<void(Level, std::string_view)> listener) {
    theLog().listener = std::move(listener);
}

}  // namespace whisk::log
