// Shops by comparing pictures: taps a good that looks like an unticked entry of the list, and turns to the
// other half of the shelves when there is none in view.
#include <algorithm>

#include "runtime/picture.h"
#include "support/player/sight.h"
#include "support/player/skill.h"

namespace whisk {
namespace {

// Searches the node and everything below it, since a good may hold its picture at any depth.
bool showsPicture(const Node& node, const std::string& art) {
    const auto* picture = dynamic_cast<const Picture*>(&node);
    return (picture != nullptr && picture->art() == art) ||
           std::ranges::any_of(node.children(), [&](const auto& child) { return showsPicture(*child, art); });
}

std::vector<std::string> picturesWanted(Node& list) {
    std::vector<std::string> wanted;
    for (Node* item : allShowing(list, "item")) {
        // An entry's tick is looked for under the parent it shares with the item, so one tick does
        // not cross off the others.
        if (findShowing(*item->parent(), "yes_mcc") == nullptr) {
            // Every showing `item` has to be a `Picture`; the cast throws `std::bad_cast`
            // otherwise.
            wanted.push_back(dynamic_cast<Picture&>(*item).art());
        }
    }
    return wanted;
}

class ShopSkill : public Skill {
public:
    std::optional<Move> look(Stage& stage) override {
        Node* store = findShowing(stage, "store");
        Node* list = findShowing(stage, "panel");
        if (store == nullptr || list == nullptr) {
            return std::nullopt;
        }
        std::vector<Node*> goods;
        // One sum stands for the whole shelf: goods at x 100 and 300 give 400, and a scroll by 10
        // makes it 420, which tells the watch that they still move.
        Point allPositions;
        for (const auto& child : store->children()) {
            if (child->buttonMode() && child->visible()) {
                goods.push_back(child.get());
                allPositions = allPositions + child->toStage();
            }
        }
        if (goods.empty() || !watch_.atRest(allPositions)) {
            return std::nullopt;
        }
        // The list sets the order: the first wanted picture with a good in reach wins, wherever
        // that good stands on the shelves.
        for (const std::string& art : picturesWanted(*list)) {
            for (Node* good : goods) {
                if (showsPicture(*good, art) && withinReach(*good)) {
                    return tapOn(*good, art + " on the shelves");
                }
            }
        }
        // Reached only when no wanted good can be touched. The first of the two buttons within
        // reach is taken.
        for (const char* name : {"bt1", "bt2"}) {
            if (Node* button = findShowing(stage, name); button != nullptr && withinReach(*button)) {
                return tapOn(*button, "the other half of the shelves");
            }
        }
        return std::nullopt;
    }

private:
    RestWatch watch_;
};

}  // namespace

std::unique_ptr<Skill> makeShopSkill() {
    return std::make_unique<ShopSkill>();
}

}  // namespace whisk
