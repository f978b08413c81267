// The tables of what a character can own: the store's items, and the house with its furniture.
#pragma once

#include <vector>

#include "core/records.h"

class Row;

std::vector<Orvia::Item> ReadItems(const Row& table);
Orvia::House ReadHouse(const Row& table);
std::vector<Orvia::Furniture> ReadFurniture(const Row& table);
