// `MongoServerInfo`: the room types and the server-information record (mongo_server_info.cpp).
#pragma once

#include "server/services/layer.h"

#include <optional>
#include <string>

#include "server/services/storage/mongo_store.h"

class MongoServerInfo : public virtual MongoStore {
  public:
    // --- Room types and switches (mongo_server_info.cpp).

    std::optional<Model_Types> FindTypesWithId(int typeId);
    /// The first document of "0-ServerInformations", no filter.
    std::optional<Model_ServerInformations> ReturnServerInformations();
    /// Every room type as "id,name,entryCoin,isVip,_1thCoin,_1thCup,_2thCoin,_2thCup,
    /// _3thCoin,_3thCup", rows joined by "|"; "" without room types.
    std::string GetAllTypes();
};
