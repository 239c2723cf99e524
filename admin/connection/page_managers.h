// What each console page offers the console connection, and the pages' scene names.
//
// A page manager registers itself in its `client::SceneRegistry` while its scene is
// open; the connection hands it the replies of its requests and drops them otherwise.
#pragma once

#include <string>

namespace admin {

inline constexpr const char* kHomeSceneName = "Managment/M_Home";
inline constexpr const char* kUsersSceneName = "Managment/3_M_Users";
inline constexpr const char* kGamesSceneName = "Managment/3_M_Games";
inline constexpr const char* kShopSceneName = "Managment/3_M_Shop";
inline constexpr const char* kNamesSceneName = "Managment/3_M_ForbenName";

class HomePage {
  public:
    virtual ~HomePage() = default;
    /// Reply 3003: the number of name reports waiting.
    virtual void ShowAlertNameCount(const std::string& count) = 0;
    /// Reply 3018: the number of live rooms.
    virtual void ShowGameOnlineCount(const std::string& count) = 0;
};

class UserPage {
  public:
    virtual ~UserPage() = default;
    /// Code 8: one account text; `op` is its handler as decimal text.
    virtual void sendUserDetailsAcc(const std::string& data, const std::string& op) = 0;
    /// Reply 3002: one page of the ledger.
    virtual void getUserBlancedList(const std::string& data) = 0;
};

class ShopPage {
  public:
    virtual ~ShopPage() = default;
    virtual void M_shopListOfCarts(const std::string& data) = 0;                // 3010
    virtual void M_shopListOfEns(const std::string& data) = 0;                  // 3012
    virtual void M_shopListOfStickers(const std::string& data) = 0;             // 3013
    virtual void getShopItemPayment(const std::string& data, int handler) = 0;  // 3014
};

class NamesPage {
  public:
    virtual ~NamesPage() = default;
    virtual void getUserAlertNameList(const std::string& data) = 0;  // 3004
};

class GamesPage {
  public:
    virtual ~GamesPage() = default;
    virtual void activeGamesOnline(const std::string& data) = 0;  // 3017
};

}  // namespace admin
