#pragma once
// The tab control (SSTab): pages with captions, one shown at a time. Controls are placed on a
// page with `SSTab1.page(i)` as their host; those of the other pages are out of sight and out of
// reach. All pages share one container, so option buttons on different pages form one group.
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace forms {

struct TabInfo {
  std::string caption;
  bool enabled = true;
  bool visible = true;
  bool operator==(const TabInfo&) const = default;
};
struct SSTabState {
  int tab = 0;
  std::vector<TabInfo> tabs;
  int style = 0;
  int tabsPerRow = 4;
  int gridRows = 0, gridCols = 0;
};
struct SSTabEvents : FocusEvents {
  Event<int> Click;  // the tab shown before
  Event<> DblClick;
};

class SSTab : public Widget<SSTab, SSTabState>, public SSTabEvents {
 public:
  using Events = SSTabEvents;
  SSTab(Host host, std::string name, std::initializer_list<std::string> captions = {});

  int Tab() const;
  // Shows page v; raises Click(previous tab) when it changes (vb::Error 380 out of range).
  SSTab& Tab(int v);
  int Tabs() const;
  SSTab& Tabs(int count);
  const std::string& TabCaption(int i) const;
  SSTab& TabCaption(int i, std::string v);
  bool TabEnabled(int i) const;
  SSTab& TabEnabled(int i, bool v);
  bool TabVisible(int i) const;
  SSTab& TabVisible(int i, bool v);
  // The caption of the current tab.
  const std::string& Caption() const;
  SSTab& Caption(std::string v);
  int TabsPerRow() const;
  SSTab& TabsPerRow(int v);
  SSTab& grid(int rows, int cols);  // design size of each page's layout grid
  int gridRows() const { return s_.gridRows; }
  int gridCols() const { return s_.gridCols; }

  // The host for controls placed on page i.
  Host page(int i) { return Host(*this, i); }

  // Runtime and view accessors (never load the window).
  int currentTab() const { return s_.tab; }
  int tabCount() const { return static_cast<int>(s_.tabs.size()); }
  bool tabEnabledAt(int i) const;
  bool tabVisibleAt(int i) const;
  // The next page a person can show going `step` (+1 on, -1 back) from the current one, round the
  // end, passing over disabled and hidden pages; -1 when there is none.
  int pageAfter(int step) const;
  bool focusable() const override { return true; }

 protected:
  bool keyDownDefault(int keyCode, int shift) override;
  void userDblClick() override;

 private:
  const TabInfo& info(int i) const;
  TabInfo& info(int i);
};

}  // namespace forms
