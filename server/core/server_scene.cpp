#include "server/core/server_scene.h"

#include "engine/scene.h"
#include "server/core/admin/admin_room_handlers.h"
#include "server/core/bots/ai.h"
#include "server/core/match/handle_game_function.h"
#include "server/core/referral_prize_check.h"
#include "server/core/rooms/server_room_manager.h"
#include "server/core/server_code.h"
#include "server/host/server_links.h"
#include "server/services/admin/m_server_handler_managment.h"
#include "server/services/lobby/handle_ui_function.h"
#include "server/services/sender/data_sender_to_client.h"
#include "server/services/storage/mongo.h"

namespace server {
namespace {

/// Keeps the bundle alive exactly as long as the server's components: all of them
/// survive scene loads, and every onDestroy of one batch runs before any is deleted,
/// so the host's shutdown steps still reach the store through it.
class ServerLinksOwner : public engine::Component {
  public:
    std::unique_ptr<ServerLinks> links;
};

}  // namespace

// Each component gets the bundle while it is being made; the bundle's own members
// are bound one by one as the components come, in the order declared.
ServerLinks::ServerLinks(engine::Scene& scene, const protocol::ServerData& serverData,
                         std::unique_ptr<platform::ServerTransport> transport,
                         const ServerSettings& settings,
                         std::unique_ptr<store::DocumentStore> store)
    : db(scene.add<Mongo>(*this, serverData, std::move(store))),
      dataSenderToClient(scene.add<DataSenderToClient>(*this)),
      serverRoomManager(scene.add<ServerRoomManager>(*this, serverData)),
      handleUIFunction(scene.add<HandleUIFunction>(*this)),
      handleGameFunction(scene.add<HandleGameFunction>(*this)),
      aI(scene.add<AI>(*this)),
      serverCode(scene.add<ServerCode>(*this, serverData, std::move(transport))),
      host(serverCode),
      admin(scene.add<M_serverHandlerManagment>(*this)),
      roomAdmin(scene.add<AdminRoomHandlers>(*this)) {
    serverCode.serverSettings = settings;
    serverRoomManager.matchRules.use(handleGameFunction);
    serverRoomManager.actionTimeouts.use(handleGameFunction);
    serverRoomManager.bots.use(aI);
    handleGameFunction.bots.use(aI);
}

ServerCode& AssembleServerScene(engine::Scene& scene, const protocol::ServerData& serverData,
                                std::unique_ptr<platform::ServerTransport> transport,
                                const ServerSettings& settings,
                                std::unique_ptr<store::DocumentStore> store) {
    auto& owner = scene.add<ServerLinksOwner>();
    owner.links = std::make_unique<ServerLinks>(scene, serverData, std::move(transport), settings,
                                                std::move(store));
    ServerLinks& links = *owner.links;
    owner.dontDestroyOnLoad();
    links.db.dontDestroyOnLoad();
    links.dataSenderToClient.dontDestroyOnLoad();
    links.serverRoomManager.dontDestroyOnLoad();
    links.handleUIFunction.dontDestroyOnLoad();
    links.handleGameFunction.dontDestroyOnLoad();
    links.aI.dontDestroyOnLoad();
    links.db.prizeList = settings.prizeList;
    auto& referral = scene.add<ReferralPrizeCheck>(links.db);
    links.serverRoomManager.referralPrizes.use(referral);
    referral.dontDestroyOnLoad();
    links.admin.dontDestroyOnLoad();
    links.roomAdmin.dontDestroyOnLoad();
    return links.serverCode;
}

}  // namespace server
