#pragma once
// The common dialog of a window, for its Open dialog: set Filter ("Textos (*.txt)|*.txt|Todos
// (*.*)|*.*"), FilterIndex, FileName and CancelError, then ShowOpen. The desktop shows the dialog
// (Desktop::chooseFile); a chosen file leaves its full path in FileName and its name without the
// folder in FileTitle. A cancel leaves both as they were and, with CancelError, raises vb::Error 32755
// (cdlCancel). It is no control: it draws nothing and takes no focus.
#include <string>
#include <string_view>

namespace forms {

inline constexpr int cdlCancel = 32755;

class CommonDialog {
 public:
  std::string Filter() const { return filter_; }
  CommonDialog& Filter(std::string_view v);  // vb::Error 20018 when the pairs do not close
  int FilterIndex() const { return filterIndex_; }
  CommonDialog& FilterIndex(int v) {
    filterIndex_ = v;
    return *this;
  }
  std::string FileName() const { return fileName_; }
  CommonDialog& FileName(std::string_view v) {
    fileName_ = std::string(v);
    return *this;
  }
  std::string FileTitle() const { return fileTitle_; }
  bool CancelError() const { return cancelError_; }
  CommonDialog& CancelError(bool v) {
    cancelError_ = v;
    return *this;
  }
  std::string DialogTitle() const { return dialogTitle_; }
  CommonDialog& DialogTitle(std::string_view v) {
    dialogTitle_ = std::string(v);
    return *this;
  }
  std::string InitDir() const { return initDir_; }
  CommonDialog& InitDir(std::string_view v) {
    initDir_ = std::string(v);
    return *this;
  }

  void ShowOpen();

 private:
  std::string filter_;
  int filterIndex_ = 0;
  std::string fileName_;
  std::string fileTitle_;
  bool cancelError_ = false;
  std::string dialogTitle_;
  std::string initDir_;
};

}  // namespace forms
