#pragma once

// Makes the window's own controls known to assistive technology: the form as
// a window named by its title, the speed buttons as buttons whose action is
// one left click, the logo as a link, the message line as a notification.
// Safe to call more than once.
void installaccessibility();
