#pragma once
// Paying a shop price before anything is granted: a currency through UserData.TrySpend,
// goods from the bag, which is saved at once so a crash cannot keep both the goods and
// what they bought.
namespace Game::ShopPayment {

// False, with nothing taken, when the player holds less than price (or price < 0).
bool TryPay(int costItem, int price);
// What the player holds of the item.
int Held(int itemId);

}  // namespace Game::ShopPayment
