/*
 * Builds each shared string table on the first call of its `instance` and hands out that same
 * object afterwards; both go through the `SharedStringTables` singleton, which must exist by then
 * and takes the tables with it when destroyed.
 */
#include "services/localization/string_tables.h"

namespace whisk {
namespace {

template <class Table>
Table& madeOnFirstUse(std::unique_ptr<Table>& table, Device& device) {
    if (!table) {
        table = std::make_unique<Table>(device);
    }
    return *table;
}

}  // namespace

std::unique_ptr<SharedStringTables> SharedStringTables::init(Device& device) {
    return std::unique_ptr<SharedStringTables>(new SharedStringTables(device));
}

LocalizationGAMETITLE& LocalizationGAMETITLE::instance() {
    SharedStringTables& shared = SharedStringTables::instance();
    return madeOnFirstUse(shared.game_, shared.device_);
}

LocNIMBREL& LocNIMBREL::instance() {
    SharedStringTables& shared = SharedStringTables::instance();
    return madeOnFirstUse(shared.crossPromotion_, shared.device_);
}

}  // namespace whisk
