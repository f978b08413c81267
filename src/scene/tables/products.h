// The table of the shop's products.
#pragma once

#include <vector>

#include "core/records.h"

class Content;

std::vector<Orvia::IAPData> ReadProducts(Content& content);
