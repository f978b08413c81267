// The analytics event that everything done at home sends.
#pragma once

#include <string>

#include "services/delta_dna_handler.h"

inline void ReportHomeEvent(const std::string& type, const std::string& subType, double cost = 0) {
  DeltaDNAHandler::LogEvent(EventInfo{"home",
                                      {{"action_type", type},
                                       {"action_sub_type", subType},
                                       {"cost_amt", DeltaDNAHandler::ConvertToInt(cost)}}});
}
