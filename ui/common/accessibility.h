#pragma once

// Makes the windows' own controls known to assistive technology: the form and
// the tree window as windows named by their titles, the speed buttons as
// buttons whose action is one left click, the logo as a link, the message
// line as a notification, the tree picture as a tree of its nodes.
// Safe to call more than once.
void installaccessibility();
