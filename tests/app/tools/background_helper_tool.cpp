// Registers the application's background tasks from a process of its own, as a start does:
//   background_helper_tool
// with the current user's registry ($ZANDRELL_HOME, $ZANDRELL_SYSTEMD_USER_DIR,
// $ZANDRELL_SYSTEMCTL, $ZANDRELL_BGTASK). Exit status 0; the registration never fails towards it.

#include "app/helpers/BackgroundHelper.h"

int main()
{
    Zandrell::Helpers::BackgroundHelper::RegisterBackgroundTask();
    return 0;
}
