// Reads a reward, for every table that grants one.
#pragma once

#include "core/records/rewards.h"

class Row;
class Stage;

// The item or the avatar that it names is checked once every table is read.
Orvia::OrviaReward ReadReward(Stage& stage, const Row& row);
void RequireItem(Stage& stage, const Row& row, const std::string& itemName);
void RequireAvatar(Stage& stage, const Row& row, const std::string& avatarName);
