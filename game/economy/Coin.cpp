/*
 * Turns a coin's amount into text and leaves rounding and layout to the shared number formatting.
 */
#include "game/economy/Coin.h"

#include "game/economy/CurrancyConvertor.h"

namespace MyCurrancy {

std::string Coin::ToStringInCurrancy() const { return CurrancyConvertor::FormatNumberCurrency(m_value); }

std::string Coin::ToPercentage() const { return FormatDecimal(m_value.ToDecimalNumber(), 2) + "%"; }

}  // namespace MyCurrancy
