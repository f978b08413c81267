// The tables of majors and jobs.
#pragma once

#include <vector>

#include "core/records.h"
#include "scene/content.h"

std::vector<Orvia::Major> ReadMajors(Content& content);
std::vector<Orvia::Job> ReadJobs(Content& content, const std::vector<Orvia::Major>& majors);
