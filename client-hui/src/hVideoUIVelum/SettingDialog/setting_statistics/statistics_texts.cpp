#include "hVideoUIVelum/SettingDialog/setting_statistics/statistics_texts.h"

CStatisticsTexts& StatisticsTexts() {
    // Never destroyed: a refresh at exit may still read it.
    static CStatisticsTexts* texts = new CStatisticsTexts;
    return *texts;
}

void ResetStatisticsTexts() { StatisticsTexts() = CStatisticsTexts(); }
