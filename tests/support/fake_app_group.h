// An app group in memory. A test lets it report that it is ready.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>

#include "platform/app_group_store.h"

namespace whisk {

class FakeAppGroup : public AppGroupStore {
public:
    bool setUpFails = false;
    std::optional<AppGroupSetUp> setUpWith;
    std::map<std::string, std::string> values;

    // Reports through the callback of the latest `setUp`, unless its task is no longer active. The
    // task stays active afterwards, so a second call reports again; before any `setUp` the call
    // does nothing.
    void finishSetUp() {
        if (waiting_ && waiting_->active) {
            initialised_();
        }
    }

    Handle setUp(const AppGroupSetUp& group, Callback initialised) override {
        // Thrown before anything is stored, so `setUpWith` still holds the last group that was
        // accepted.
        if (setUpFails) {
            throw std::runtime_error("no app group");
        }
        setUpWith = group;
        initialised_ = std::move(initialised);
        // A repeated `setUp` replaces both task and callback, and the earlier caller can then no
        // longer be told.
        waiting_ = std::make_shared<Task>();
        return Handle(waiting_);
    }
    std::optional<std::string> value(const std::string& key) const override {
        return values.contains(key) ? std::optional(values.at(key)) : std::nullopt;
    }
    bool setValue(const std::string& key, const std::string& value) override {
        values[key] = value;
        return true;
    }
    void remove(const std::string& key) override { values.erase(key); }
    void removeAll() override { values.clear(); }

private:
    std::shared_ptr<Task> waiting_;
    Callback initialised_;
};

}  // namespace whisk
