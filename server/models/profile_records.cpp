#include "server/models/profile_records.h"

#include <nlohmann/json.hpp>

#include "server/models/record_fields.h"

using record_fields::Read;
using record_fields::Write;

void to_json(nlohmann::json& d, const Model_News& r) {
    d = nlohmann::json::object();
    Write(d, "textTitle", r.textTitle);
    Write(d, "textBody", r.textBody);
    Write(d, "btnText", r.btnText);
    Write(d, "btnLink", r.btnLink);
    Write(d, "imageLink", r.imageLink);
    Write(d, "status", r.status);
    Write(d, "newsID", r.newsID);
}

void from_json(const nlohmann::json& d, Model_News& r) {
    record_fields::RequireObject(d, "Model_News");
    Read(d, "textTitle", r.textTitle);
    Read(d, "textBody", r.textBody);
    Read(d, "btnText", r.btnText);
    Read(d, "btnLink", r.btnLink);
    Read(d, "imageLink", r.imageLink);
    Read(d, "status", r.status);
    Read(d, "newsID", r.newsID);
}

void to_json(nlohmann::json& d, const Model_UserNameAlert& r) {
    d = nlohmann::json::object();
    Write(d, "userName", r.userName);
}

void from_json(const nlohmann::json& d, Model_UserNameAlert& r) {
    record_fields::RequireObject(d, "Model_UserNameAlert");
    Read(d, "userName", r.userName);
}

void to_json(nlohmann::json& d, const Model_ForbiddenName& r) {
    d = nlohmann::json::object();
    Write(d, "name", r.name);
}

void from_json(const nlohmann::json& d, Model_ForbiddenName& r) {
    record_fields::RequireObject(d, "Model_ForbiddenName");
    Read(d, "name", r.name);
}
