/*
 * Joins the live set before its first update, so a table that arrives later refreshes this element
 * as well.
 */
#include "framework/i18n/BaseI18nComponent.h"

#include "framework/i18n/I18n.h"

namespace Game::Framework {

void BaseI18nComponent::DescribeFields(eng::FieldList<BaseI18nComponent>& f) { f.Add("id", &BaseI18nComponent::id); }

void BaseI18nComponent::Start() {
  I18n::OnI18nComponentEnable(this);
  I18nUpdate();
}

void BaseI18nComponent::OnDestroy() { I18n::OnI18nComponentDisable(this); }

}  // namespace Game::Framework
