// The screens of the outside services, which BuildServices puts in place.
#pragma once

#include <string>

class Stage;

void BuildConsentPrompt(Stage& stage, const std::string& rightsLink);
void BuildFriendsMenu(Stage& stage);
