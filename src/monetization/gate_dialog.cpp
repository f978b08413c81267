// Master: the dialog of a timed lock, on a job change or a furniture upgrade.
#include "core/localization.h"
#include "core/master.h"
#include "ui/choose_box.h"
#include "ui/ui_handler.h"

void Master::ShowProgressGateDialog(const std::string& messageKey, const Orvia::RVGate& gate,
                                    std::function<void()> onWatch) {
  const std::string minutes = Culture::Current().Grouped(gate.GetRemainingTime() / 60);
  ui->Choice("JOB_PROG_GATE_POPUP_TITLE", LocalizationUtils::GetWithNumber(messageKey, minutes),
             {ui->ClosingButton(UIHandler::VideoLabel("PRESTIGE_RESET_BONUS_WATCH"), std::move(onWatch)),
              ui->CloseButton()});
  ui->chooseBox->StyleAsRewardedVideo();
}
