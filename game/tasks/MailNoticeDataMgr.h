#pragma once
// Mail and the outer notice.

#include "net/BaseNet.h"

class MailNoticeDataMgr : public BaseNetSingleton<MailNoticeDataMgr> {};
