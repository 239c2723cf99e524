// News items and the user-name review lists.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

/// "1-news": one news item (rows made by the operator).
struct Model_News {
    std::optional<std::string> textTitle;  // title
    std::optional<std::string> textBody;   // body text
    std::optional<std::string> btnText;    // caption of the button
    std::optional<std::string> btnLink;    // address the button opens
    std::optional<std::string> imageLink;  // address of the picture
    int status = 0;                        // 1 = the item is shown
    std::optional<std::string> newsID;     // id by which clients remember what they have shown
};

/// "0-UserNameAlert": a reported name waiting for review; at most one per user.
struct Model_UserNameAlert {
    std::optional<std::string> userName;  // the reported user's id (not a name)
};

/// "0-ForbiddenName": a user name that nobody may take.
struct Model_ForbiddenName {
    std::optional<std::string> name;  // the name
};

void to_json(nlohmann::json& document, const Model_News& record);
void from_json(const nlohmann::json& document, Model_News& record);
void to_json(nlohmann::json& document, const Model_UserNameAlert& record);
void from_json(const nlohmann::json& document, Model_UserNameAlert& record);
void to_json(nlohmann::json& document, const Model_ForbiddenName& record);
void from_json(const nlohmann::json& document, Model_ForbiddenName& record);
