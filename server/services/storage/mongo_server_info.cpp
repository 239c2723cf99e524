// Room types and the server-information document.
#include <string>

#include "server/services/storage/mongo.h"

std::optional<Model_Types> MongoServerInfo::FindTypesWithId(int typeId) {
    return types.findOne(store::Filter().eq(store::kIdField, typeId));
}

// Without a filter the result is well defined only while the collection holds one document, which
// is what the seeding in mongo_setup.cpp inserts.
std::optional<Model_ServerInformations> MongoServerInfo::ReturnServerInformations() {
    return serverInformations.findOne();
}

std::string MongoServerInfo::GetAllTypes() {
    std::string text;
    for (const Model_Types& type : types.find()) {
        // The separator goes before each row except the first, so the text has no trailing "|",
        // unlike the score rows, which each end with one.
        if (!text.empty())
            text += "|";
        text += std::to_string(type.id) + "," + type.name.value_or("") + "," +
                std::to_string(type.entryCoin) + "," + std::to_string(type.isVip) + "," +
                std::to_string(type._1thCoin) + "," + std::to_string(type._1thCup) + "," +
                std::to_string(type._2thCoin) + "," + std::to_string(type._2thCup) + "," +
                std::to_string(type._3thCoin) + "," + std::to_string(type._3thCup);
    }
    return text;
}
