// The game's client of the maker's cross-promotion and metrics server. Until it is started, which the game
// does once consent is known, it sends nothing and shows nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "nimbrel/client_context.h"
#include "runtime/singleton.h"
#include "services/banner_slot.h"

namespace whisk {

class RunningClient;
class Node;
class StorageInstalledGames;

class NimBrel : public Singleton<NimBrel>, public ClientNames {
public:
    struct Options {
        std::string key;
        int bannerVersion = 2;  ///< 1 is the row, any other the carousel; the server may change it
        int bannerAlign = 0;    ///< of the carousel: -1 start, 0 middle, 1 end
    };

    /// Stage, device and consent must outlive the client.
    static std::unique_ptr<NimBrel> init(Stage& stage, Device& device, const ClientConsent& consent,
                                         Options options);
    ~NimBrel();

    /// Sends the six events of ClientNames.
    EventDispatcher DISPACHER;

    /// Starts the client, the first time.
    void initByEvent() { initWithData(options_); }
    /// The same, with other options than those of `init`.
    void initWithData(const Options& options);
    bool inited() const { return running_ != nullptr; }
    /// The network has changed: asks for a new authorisation, at most once in six seconds.
    void hndNewWork();
    /// The device's identifier; none without the right to measure.
    std::optional<std::string> getGUID() const { return context_.consent.getGUID(); }

    /// Two comma lists, of package ids and of their game keys. It works before the start too.
    void scanInstalledGames(const std::string& appIds, const std::string& appKeys);
    /// None before the scan and the start.
    StorageInstalledGames* storageInstalledGames() const { return registry_.get(); }

    /// Opens the list of other games, if one is at hand.
    void showMoreGamesApp();
    bool moreGamesEnable() const;
    /// Asks for that list now, however recently it was asked for.
    void getMoreApps();
    /// Brings the full-screen promotion, if one is at hand.
    void showInterstitialAds(Milliseconds delayMilSec = 100);
    /// Puts the banner into `host`, taking it from wherever it was.
    void show(Node& host, const BannerSlot& slot);
    /// Takes the banner down and closes the list.
    void hide();

private:
    NimBrel(Stage& stage, Device& device, const ClientConsent& consent, Options options);

    StorageInstalledGames& registry();

    ClientContext context_;
    Options options_;
    std::unique_ptr<StorageInstalledGames> registry_;
    std::unique_ptr<RunningClient> running_;
};

}  // namespace whisk
