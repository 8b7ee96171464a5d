#include "frame/wrapper.h"

namespace orv {

Status Wrapper::reject(Status status, int line) const {
  orv_err_printf(reportName_, line);
  return status;
}

Status Wrapper::mallocFailure(int line) const {
  const char* method = reportName_ + std::string_view("ruvuzidoz_").size();
  logPlain(LogLevel::AllocationFailure, line, " %s: Malloc failure in skel", method);
  return StatusFailed;
}

}  // namespace orv
