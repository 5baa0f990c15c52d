// An app group for a device without one: a store of its own that no other application sees.
#pragma once

#include "platform/app_group_store.h"
#include "platform/stores.h"
#include "runtime/scope.h"

namespace whisk {

class SampleAppGroup : public AppGroupStore {
public:
    SampleAppGroup(Stage& stage, Stores& stores) : stores_(stores), scope_(stage) {}

    Handle setUp(const AppGroupSetUp& group, Callback initialised) override;
    std::optional<std::string> value(const std::string& key) const override;
    bool setValue(const std::string& key, const std::string& value) override;
    void remove(const std::string& key) override;
    void removeAll() override { write({}); }

private:
    StoreTable read() const;
    bool write(StoreTable values);

    Stores& stores_;
    std::string group_;
    Scope scope_;
};

}  // namespace whisk
