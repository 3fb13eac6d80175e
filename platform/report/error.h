#pragma once
// Failures of the report engine. Every failure stops a run before anything reaches a preview,
// a printer or a file; the description is the message shown to the user.
#include <stdexcept>
#include <string>

namespace report {

enum class ErrorKind : int {
  TemplateMissing = 1,   // no template file at the path given
  TemplateInvalid = 2,   // the file is not a template of ours, or it is inconsistent
  ParameterInvalid = 3,  // a parameter value missing or not of the parameter's type
  QueryFailed = 4,       // the database refused a query of the template
  ImageMissing = 5,      // an image of the template is not where it says
  OutputFailed = 6,      // the PDF file or the printer could not be written
  NoConnection = 7,      // the run has no database connection
  Usage = 8,             // a call the control or the engine cannot honour
};

class Error : public std::runtime_error {
 public:
  Error(ErrorKind kind, const std::string& description) : std::runtime_error(description), kind_(kind) {}
  ErrorKind kind() const noexcept { return kind_; }
  int number() const noexcept { return static_cast<int>(kind_); }
  std::string description() const { return what(); }

 private:
  ErrorKind kind_;
};

}  // namespace report
