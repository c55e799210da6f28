#pragma once
// A list of rows made from a hidden template child of a list's content. Show(items, bind)
// keeps one shown row per item, in order: rows made before are reused, extra ones are
// hidden, new ones are made from the template; each is bound to its item. The rows are
// named like the template with their index ("Item0", "Item1", ...), and the content's
// layout (if any) places them and sizes the content at once.
//
//   tt::RowList<ItemDailyTask> rows;
//   rows.Attach(Find("BG/Scroll/Content"), "Item");      // once, in Awake
//   rows.Show(tasks, [](ItemDailyTask& row, const TaskInfo& task, size_t) { row.SetData(task); });
// Row is the row's component (a behaviour on the template's root), or Element itself for
// rows without one.
//
// A list whose template is its own first row (FirstRow::IsTemplate) shows the template as
// row 0 and counts on from the number the template's name ends with: "Good1", "Good2", ...
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/ui/Element.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Template.h"

namespace tt {

enum class FirstRow { Made, IsTemplate };

template <class Row>
class RowList {
 public:
  // content holds the template child named templateName (built with "rowTemplate": true).
  void Attach(Element* listContent, std::string_view templateName, FirstRow first = FirstRow::Made) {
    if (!listContent) throw std::runtime_error("a row list needs its content element");
    Element* t = listContent->Find(templateName);
    if (!t || !t->rowSource)
      throw std::runtime_error("\"" + listContent->name() + "\" has no row template \"" + std::string(templateName) +
                               "\"");
    if (!RowOf(*t))
      throw std::runtime_error("row template \"" + std::string(templateName) + "\" lacks its row component");
    content = listContent;
    rowTemplate = t;
    rowName = std::string(templateName);
    firstNumber = 0;
    rows.clear();
    if (first == FirstRow::IsTemplate) {
      const size_t digits = rowName.find_last_not_of("0123456789") + 1;
      firstNumber = digits < rowName.size() ? std::stoul(rowName.substr(digits)) : 0;
      rowName.resize(digits);
      rows.push_back(t);
    }
  }

  template <class Items, class Bind>
  void Show(const Items& items, Bind&& bind) {
    if (!content) throw std::runtime_error("a row list was shown before it was attached");
    size_t i = 0;
    for (const auto& item : items) {
      Row& row = RowAt(i);
      bind(row, item, i);
      ++i;
    }
    shown = i;
    for (; i < rows.size(); ++i)
      if (Element* e = rows[i]) e->SetActive(false);
    if (auto* layout = content->template Get<LayoutGroup>()) layout->Apply();
  }

  size_t size() const { return shown; }
  // Row i of those shown (i < size()).
  Row& operator[](size_t i) const { return *RowOf(*rows[i]); }

 private:
  static Row* RowOf(Element& e) {
    if constexpr (std::is_same_v<Row, Element>)
      return &e;
    else
      return e.template Get<Row>();
  }

  Row& RowAt(size_t i) {
    if (i >= rows.size()) {
      Element* e = content->AddChild(InstantiateRow(*rowTemplate));
      e->SetName(rowName + std::to_string(firstNumber + i));
      rows.push_back(e);
    }
    Element* e = rows[i];
    e->SetActive(true);  // a new row's creation and first show run here
    Row* row = RowOf(*e);
    if (!row) throw std::runtime_error("row \"" + e->name() + "\" lost its row component");
    return *row;
  }

  Element* content = nullptr;
  Element* rowTemplate = nullptr;
  std::string rowName;
  size_t firstNumber = 0;  // the number of row 0's name
  // Rows are children of the content: they live and die with the panel that holds the list.
  std::vector<Element*> rows;
  size_t shown = 0;
};

}  // namespace tt
