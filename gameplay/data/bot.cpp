/*
 * Builds an opponent from one JSON row, reading the five text columns in the order Bot declares
 * its fields.
 */
#include "gameplay/data/bot.h"

#include <nlohmann/json.hpp>

#include "gameplay/data/json_loader.h"

Bot Bot::FromJson(const nlohmann::json& row) {
    return Bot{JsonLoader::TextField(row, "user_name"), JsonLoader::TextField(row, "first_name"),
               JsonLoader::TextField(row, "last_name"), JsonLoader::TextField(row, "gender"),
               JsonLoader::TextField(row, "country")};
}
